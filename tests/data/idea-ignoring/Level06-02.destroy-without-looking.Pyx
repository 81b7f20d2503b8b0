<Block>
	<blockName>WhenPlayClicked</blockName>
	<position>(-50.00, 50.00, 0.00)</position>
	<isVariable>false</isVariable>
	<varName />
	<sections>
		<Section>
			<childBlocks>
				<Block>
					<blockName>Repeat</blockName>
					<position>(-20.00, -20.00, 0.00)</position>
					<isVariable>false</isVariable>
					<varName />
					<sections>
						<Section>
							<childBlocks>
								<Block>
									<blockName>MoveForward</blockName>
									<position>(10.00, -120.00, 0.00)</position>
									<isVariable>false</isVariable>
									<varName />
									<sections>
										<Section>
											<childBlocks />
											<inputs>
												<Input>
													<isOperation>false</isOperation>
													<value>1</value>
												</Input>
											</inputs>
										</Section>
									</sections>
								</Block>
								<Block>
									<blockName>TurnRight</blockName>
									<position>(10.00, -190.00, 0.00)</position>
									<isVariable>false</isVariable>
									<varName />
									<sections>
										<Section>
											<childBlocks />
											<inputs />
										</Section>
									</sections>
								</Block>
								<Block>
									<blockName>MoveForward</blockName>
									<position>(10.00, -250.00, 0.00)</position>
									<isVariable>false</isVariable>
									<varName />
									<sections>
										<Section>
											<childBlocks />
											<inputs>
												<Input>
													<isOperation>false</isOperation>
													<value>1</value>
												</Input>
											</inputs>
										</Section>
									</sections>
								</Block>
								<Block>
									<blockName>TurnLeft</blockName>
									<position>(10.00, -320.00, 0.00)</position>
									<isVariable>false</isVariable>
									<varName />
									<sections>
										<Section>
											<childBlocks />
											<inputs />
										</Section>
									</sections>
								</Block>
							</childBlocks>
							<inputs>
								<Input>
									<isOperation>true</isOperation>
									<value />
									<operation>
										<Block>
											<blockName>Multiply</blockName>
											<position>(-5.00, -35.00, 0.00)</position>
											<isVariable>false</isVariable>
											<varName />
											<sections>
												<Section>
													<childBlocks />
													<inputs>
														<Input>
															<isOperation>false</isOperation>
															<value>2</value>
														</Input>
														<Input>
															<isOperation>false</isOperation>
															<value>2</value>
														</Input>
													</inputs>
												</Section>
											</sections>
										</Block>
									</operation>
								</Input>
							</inputs>
						</Section>
					</sections>
				</Block>
				<Block>
					<blockName>MoveForward</blockName>
					<position>(-20.00, -140.00, 0.00)</position>
					<isVariable>false</isVariable>
					<varName />
					<sections>
						<Section>
							<childBlocks />
							<inputs>
								<Input>
									<isOperation>true</isOperation>
									<value />
									<operation>
										<Block>
											<blockName>Division</blockName>
											<position>(82.00, -155.00, 0.00)</position>
											<isVariable>false</isVariable>
											<varName />
											<sections>
												<Section>
													<childBlocks />
													<inputs>
														<Input>
															<isOperation>false</isOperation>
															<value>6</value>
														</Input>
														<Input>
															<isOperation>false</isOperation>
															<value>3</value>
														</Input>
													</inputs>
												</Section>
											</sections>
										</Block>
									</operation>
								</Input>
							</inputs>
						</Section>
					</sections>
				</Block>
				<Block>
					<blockName>Destroy</blockName>
					<position>(-20.00, -210.00, 0.00)</position>
					<isVariable>false</isVariable>
					<varName />
					<sections>
						<Section>
							<childBlocks />
							<inputs />
						</Section>
					</sections>
				</Block>
			</childBlocks>
			<inputs />
		</Section>
	</sections>
</Block>
#
